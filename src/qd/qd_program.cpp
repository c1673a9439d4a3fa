#include "qd/qd_program.h"

namespace tavo::qd {

QdProgram::QdProgram(platform::Machine& machine) : Shell(machine, shell::qdSeries()), blockTransfer_(machine, lowLevel) {
    lowLevel.plugIn(blockTransfer_);
}

}  // namespace tavo::qd
