#pragma once

namespace kelvaro {

// A Qt application object hands the C library the user's locale, and with
// a German one snprintf writes "158,40". The number texts of the system
// (FormatReal: dialogs, prints, CSV files, web pages) have a decimal point
// in every locale: call this right after making the application object.
void KeepDecimalPoint();

}  // namespace kelvaro
