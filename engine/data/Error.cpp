#include "engine/data/Error.h"

#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace engine {

Error::Error(const std::string& message, int id)
    : std::runtime_error(message), mId(id), mNumCallers(backtrace(mCallers.data(), static_cast<int>(mCallers.size()))) {
}

std::string Error::stackTrace() const {
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(mCallers.data(), mNumCallers),
                                                             &std::free);
    std::string trace;
    for (int caller = 1; names && caller < mNumCallers; ++caller) {
        trace.append("\tat ").append(names.get()[caller]).append("\n");
    }
    return trace;
}

} // namespace engine
