// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/mapped_image.h"

#include <cstdint>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif

QImage mappedImage(QSize size, QImage::Format format)
{
    QImage image(size, format);
#ifdef MADV_POPULATE_WRITE
    if (!image.isNull()) {
        // The whole pages inside the image's pixels; an older kernel refuses the advice, and
        // the pages then come on first touch as usual.
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto begin = reinterpret_cast<std::uintptr_t>(image.bits());
        const std::uintptr_t first = (begin + page - 1) / page * page;
        const std::uintptr_t end = (begin + static_cast<std::uintptr_t>(image.sizeInBytes())) / page * page;
        if (end > first)
            madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
    }
#endif
    return image;
}
