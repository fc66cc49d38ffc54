#pragma once

// Reads the two carriage encoder registers through a controller's debug
// console open on fd (a serial device, a pipe or a socket): writes
// "read 0xb60010F8 \n" and then "read 0xb60020E8 \n" and takes the decimal
// value each reply gives after its "\r\nvalue" token and a hexadecimal
// token; x from the first, y from the second, 0 when a reply has none.
// Every wait is bounded: input is only read when it is there, and a reply is
// waited for at most 21 times 50 ms. Failed reads and writes are logged and
// the work goes on.
void getEncoderValues(int &x, int &y, int fd);
