#pragma once
#include <QPixmap>

namespace orvelle {

// The program's icon, drawn rather than shipped: a blue disc with a white aircraft.
QPixmap ProgramIcon(int size);

}  // namespace orvelle
