/*
 * Declares high(), which tool.cpp calls and high.cpp builds on low().
 */
#pragma once
int high();
