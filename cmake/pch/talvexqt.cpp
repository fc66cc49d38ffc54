// Compiles the shared precompiled Qt header (see cmake/TalvexTargets.cmake).
