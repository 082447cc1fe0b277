#pragma once

#include "app/check/checkreport.h"

#include <QList>

class Connection;

// What the terminal reaches besides the database: its machines in B_EQUIPMENT, the web
// server's version file and fallback picture, the picture folder, the label port and the
// folder of the error log.
void checkSurroundings(Connection* con, QList<CheckLine>* lines);
