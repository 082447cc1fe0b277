#pragma once

#include <QString>

// conf.ini in the program folder.
QString gfINI_PATH();
// Writes the built-in values of the eight server, database, login and FTP keys.
void gfINI_WRITE_DEFAULTS();
// Reads the ten keys into the global state, then this program's own keys.
void gfINI_READ();
// What gfINI_WRITE_DEFAULTS then gfINI_READ leave in the global state, without writing
// conf.ini: the eight keys read as their built-in values where start-up could write them.
void gfINI_READ_AS_STARTED();
