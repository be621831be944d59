#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runevale {

/// The file of texts. It is not standard CSV: records end at a carriage return, doubled quotes stay doubled, and a
/// line break is written as "\n".
struct LocalizationFile {
    static constexpr const char* PATH = "assets/data/localizations.eng.csv";

    struct Record {
        std::string Token;
        std::string Text;
    };

    /// The records after the header, in order. A token without a text field has the empty text.
    static std::vector<Record> parse(std::string_view contents);
};

} // namespace runevale
