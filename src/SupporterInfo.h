#pragma once

#include <string>

namespace runevale {

/// One entry of the supporters screen. The name, the handle and the web site may be empty.
struct SupporterInfo {
    /// "2024/03/09", so that dates sort as texts.
    std::string Date;
    std::string Name;
    int DonationAmount = 0;
    /// The word that the supporter chose, in upper case.
    std::string Word;
    std::string WordType;
    std::string Definition;
    /// With its at-sign.
    std::string TwitterHandle;
    std::string WebsiteUrl;
    /// What the row shows for `WebsiteUrl`.
    std::string DisplayUrl;
};

} // namespace runevale
