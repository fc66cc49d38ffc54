#pragma once

class QObject;

// Deletes an object when its thread's event loop comes to it; an object of a
// thread that has already ended goes at once (a deferred deletion posted to
// that thread would never be carried out, and the object would stay).
void deleteWhenItsThreadAllows(QObject *object);
