#include "step_first_message.h"

namespace orvelle {

namespace {
std::string NumberAndDescription(const AppError& error) {
  return SignedNumberText(error.number()) + " " + error.description();
}
}  // namespace

std::string StepFirstMessage(const std::string& errMsg, const AppError& error) {
  return errMsg + "\r" + NumberAndDescription(error);
}

std::string LoadCountryMessage(const std::string& errMsg, const AppError& error) {
  return errMsg + "\rError" + NumberAndDescription(error) + "\r";
}

}  // namespace orvelle
