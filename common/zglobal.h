#pragma once

#include <QString>

// Start-up registrations shared by both programs: the QML enumeration
// modules (each type in a module of its own name, version 1.0), the painted
// and model types QML instantiates, the metatypes that travel through
// queued signals, and the output hook of the machine-interface library.
// Called once on the GUI thread before the first QML engine exists.
namespace ZGlobal {

void registerQmlTypes();
void registerMetaTypes();
void registerQmlVisualTypes();
void installThriftOutputFunction();
// Fills in the hooks that lower libraries declare for what lies above them:
// the message dialog's countdown setting (the configuration), the print
// debugger's table origin (the machine models) and the settings table's
// keys (the settings generation).
void installLibraryHooks();

}

// The machine-interface library's diagnostics: the two connect-timeout
// texts are dropped, everything else becomes a warning "Thrift:" + text.
void customThriftOutputFunction(const char *message);
// Whether customThriftOutputFunction drops the message.
bool isIgnoredThriftMessage(const QString &message);
