// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new image for a picture that is drawn over all of it at once. Its memory comes from the
// system page by page, each page on its first touch; on a virtual machine every such touch
// costs some ten microseconds, so the 215 pages of the main window's spectrum strip cost its
// start about 3 ms. Here the system maps them all in one call (Linux 5.14 and later); elsewhere
// this is a plain QImage.

#include <QImage>

QImage mappedImage(QSize size, QImage::Format format);
