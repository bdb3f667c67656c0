// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "startup_p.h"

#include <cfenv>

namespace startup {

// The standard streams always lead somewhere the user reads, or where the user sent them.
bool tell(std::FILE* stream, const QString& text, const Program&, Notice)
{
    return writeToStream(stream, text);
}

// argv holds the argument as it was given, in the locale's encoding.
QString argumentText(int, char* const argv[], int index)
{
    return QString::fromLocal8Bit(argv[index]);
}

// C's <fenv.h> can only clear the exception flags; which exceptions trap is GNU's extension.
void maskFloatingPointTraps() { fedisableexcept(FE_ALL_EXCEPT); }

} // namespace startup
