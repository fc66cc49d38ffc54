#pragma once

// Installs the print pipeline where the lower libraries reach it: the job
// database's time estimates and registration-mark positions. Each program
// calls it once at start-up.
namespace PipelineHooks {
void install();
}
