#pragma once

#include <QString>

// A machine's address as the operator typed it, turned into the address a
// connection is opened to.
class MachineAddress
{
public:
    // Four groups of decimal digits are read as decimal numbers, also when a
    // group has leading zeros ("192.168.001.010" is 192.168.1.10: the
    // system's own reading takes such a group for an octal number, and so
    // another machine). Other text of digits and dots only ("10.1.5",
    // "192.168.1.0300", "3232235786") is no address: the empty text, which
    // no connection reaches. Any other text (a host name, an IPv6 address)
    // is returned as it is.
    static QString connectionAddress(const QString &address);
    // One text for all the ways of writing one machine's address, to tell
    // whether two addresses reach the same machine: an IP address as its
    // connection address in its usual form, a host name in lower case
    // without a final dot (names are not case sensitive, and a final dot
    // only marks the name as complete).
    static QString sameMachineKey(const QString &address);
    // Whether a link to this address is to stay unmade: with
    // TALVEX_LOOPBACK_ONLY (or TALVEX_MDNS_LOOPBACK_ONLY) set, as the tests'
    // programs run, nothing but this computer's loopback addresses is
    // reached (a machine left at its default address would otherwise be
    // looked for on the network the tests run on).
    static bool keptOffTheNetwork(const QString &address);
};
