// SPDX-License-Identifier: GPL-3.0-or-later
// A mapped image has its memory when it is made: drawing over all of it then takes no page
// faults, where a plain image of 4 MB takes a thousand.
#include "platform/model/mapped_image.h"

#include <gtest/gtest.h>
#if __has_include(<sys/mman.h>) && __has_include(<sys/resource.h>)
#include <sys/mman.h>
#include <sys/resource.h>
#endif

TEST(MappedImage, DrawingOverAllOfItTakesNoPageFaults)
{
#ifndef MADV_POPULATE_WRITE
    GTEST_SKIP() << "pages are mapped on first touch on this system";
#else
    if (madvise(nullptr, 0, MADV_POPULATE_WRITE) != 0)
        GTEST_SKIP() << "the kernel maps pages only on first touch (before Linux 5.14)";
    const QSize size(1024, 1024);  // 4 MB: 1024 pages
    QImage image = mappedImage(size, QImage::Format_RGB32);
    ASSERT_EQ(image.size(), size);
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    const auto minorFaults = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    };
    const long before = minorFaults();
    image.fill(qRgb(1, 2, 3));
    const long taken = minorFaults() - before;
    EXPECT_LT(taken, 16) << taken << " page faults";
    EXPECT_EQ(image.pixel(1023, 1023), qRgb(1, 2, 3));
#endif
}
