#include "window_state.h"

namespace orvelle {

bool ShowAddAirportHelp = true;

}  // namespace orvelle
