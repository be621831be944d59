#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A failure that stops the current event. Its text says what went wrong and, where there is one, with which file.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int id = 0);

    int id() const { return mId; }

private:
    int mId;
};

} // namespace engine
