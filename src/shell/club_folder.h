#pragma once

#include <QString>

class QWidget;

namespace kelvaro {

class DataFolder;
class RecentClubs;
class Services;
struct StartRequest;

// A club's folder is the folder that holds its data folder DATEN; while
// the program works on a club, its folder is the working directory.

// The club folder `kelvaro --last` falls back to: ~/Kelvaro.
QString DefaultClubFolder();

// The data folder of a club folder (DATEN, found without regard to case),
// or the empty text when it has none.
QString FindDataFolder(const QString& clubFolder);

// The club folder meant by a folder chosen: the folder itself, or, when it
// is a data folder itself (named DATEN, without a DATEN inside), the one
// that holds it.
QString ClubFolderOf(const QString& chosen);

// The folder the program starts on, made the working directory: the one
// given (its club when it is a data folder itself), the most recent club that still exists (--last; else ~/Kelvaro,
// created when missing), or the working directory as it is. The result is
// empty when done, else why it cannot be, in words for the user.
QString EnterStartFolder(const StartRequest& request, const RecentClubs& recent);

// Tells the user why the data folder was not taken (a message box with
// the start's caption and icon, `afterwards` after the reason); false
// then, true when it was taken.
bool TellIfNotTaken(const DataFolder& folder, Services& services, QWidget* parent, const QString& afterwards = {});

}  // namespace kelvaro
