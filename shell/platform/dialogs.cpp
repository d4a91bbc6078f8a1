#include "dialogs.h"

namespace orvelle::platform {

MessageBoxSpec Question(std::string text, std::string title, MessageIcon icon) {
  return {std::move(text), std::move(title), icon, MessageButtons::YesNo, Answer::No};
}

MessageBoxSpec Notice(std::string text, std::string title, MessageIcon icon) {
  return {std::move(text), std::move(title), icon, MessageButtons::Ok, Answer::Ok};
}

}  // namespace orvelle::platform
