#include "engine/data/Error.h"

namespace engine {

Error::Error(const std::string& message, int id) : std::runtime_error(message), mId(id) {}

} // namespace engine
