// The presence poll of the key wait's once-a-second work.
#include "gz/gz_link_protocol.h"
#include "gz/gz_program.h"

namespace tavo::gz {

std::string GzProgram::pollPresence() { return GzLinkProtocol(*this).pollPresence() ? "T" : "F"; }

}  // namespace tavo::gz
