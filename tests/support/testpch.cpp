// Compiles the shared precompiled header of the Qt tests.
