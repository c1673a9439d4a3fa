/*
 * Holds the bounds check that the view's accessors go through before they touch an element.
 */
#include "shell/image_view.h"

#include <stdexcept>
#include <string>

namespace tavo::shell {

std::size_t ImageView::checked(int offset) const {
    // The sign is tested before the cast, which would wrap a negative offset.
    if (offset < 0 || static_cast<std::size_t>(offset) >= image_.size())
        throw std::out_of_range("image offset " + std::to_string(offset) + " outside the " +
                                std::to_string(image_.size()) + "-byte image");
    return static_cast<std::size_t>(offset);
}

}  // namespace tavo::shell
