/*
 * Declares low(), the value that high() adds one to.
 */
#pragma once
int low();
