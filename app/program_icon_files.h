#pragma once
// The program's icon as the files the packages ship: PNGs in the desktop's icon sizes and a
// Windows .ico, both drawn from ProgramIcon.
#include <QByteArray>
#include <QImage>
#include <vector>

namespace orvelle {

// The sizes of the freedesktop icon theme folders (hicolor/<n>x<n>/apps).
const std::vector<int>& DesktopIconSizes();
// The sizes inside the Windows icon file.
const std::vector<int>& WindowsIconSizes();

QImage ProgramIconImage(int size);
QByteArray PngFile(const QImage& image);
// A Windows icon file: 32-bit bitmaps with their mask, and the 256-pixel image as PNG, as
// Windows itself stores them.
QByteArray IcoFile(const std::vector<QImage>& images);

}  // namespace orvelle
