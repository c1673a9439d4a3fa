#include "platform/unfinished_files.h"

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>

namespace tavo::platform {
namespace {

// A handful of saves at once is more than any program here opens; the storage is fixed, as a
// signal handler may neither allocate nor take locks.
constexpr int kPlaces = 8;

struct Place {
    char path[PATH_MAX];
    volatile std::sig_atomic_t used;
};
Place places[kPlaces];

}  // namespace

int rememberUnfinishedFile(std::string_view path) {
    if (path.size() >= PATH_MAX) return -1;
    for (int i = 0; i < kPlaces; ++i) {
        Place& place = places[i];
        if (place.used) continue;
        std::copy(path.begin(), path.end(), place.path);
        place.path[path.size()] = '\0';
        // The path is complete before a handler can see the place in use.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        place.used = 1;
        return i;
    }
    return -1;
}

void forgetUnfinishedFile(int place) {
    if (place >= 0 && place < kPlaces) places[place].used = 0;
}

void removeUnfinishedFiles() {
    for (Place& place : places) {
        if (!place.used) continue;
        place.used = 0;
        ::unlink(place.path);
    }
}

}  // namespace tavo::platform
