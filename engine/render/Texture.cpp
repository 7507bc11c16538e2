/*
 * Gives each texture a unique id from an atomic counter starting at 1.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace eng {

Texture::Texture() {
    static std::atomic<uint64_t> next{1};
    m_id = next++;
}

}  // namespace eng
