/*
 * Stores the result first, since an OnRevealed override reads it, and sets done last.
 */
#include "engine/net/HttpRequest.h"

namespace Engine {

void HttpRequest::Reveal(HttpResult finished) {
    result = std::move(finished);
    OnRevealed();
    done = true;
}

}  // namespace Engine
