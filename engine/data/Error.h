#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace engine {

/// A failure that stops the current event. Its text says what went wrong and, where there is one, with which file.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int id = 0);

    int id() const { return mId; }
    /// Where it was raised, one caller a line.
    std::string stackTrace() const;

private:
    int mId;
    std::array<void*, 24> mCallers{};
    int mNumCallers;
};

} // namespace engine
