#pragma once
// The airport page's error messages name the step first.
#include <string>

#include "app_error.h"

namespace orvelle {

// ErrMsg & CR & number (with its sign blank) & " " & description.
std::string StepFirstMessage(const std::string& errMsg, const AppError& error);

// "Load Country Errors": ErrMsg & CR & "Error" & number & " " & description & CR.
std::string LoadCountryMessage(const std::string& errMsg, const AppError& error);

}  // namespace orvelle
