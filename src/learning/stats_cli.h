// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `fernwick [--data-dir DIR] stats [--json]`: the learning record's figures on the terminal.

#include <ostream>
#include <string>
#include <vector>

namespace learning {

// Returns the exit status: 0, 1 when the record cannot be read, 2 for a bad command line.
int runStatsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace learning
