#include "job-manager/vision/sorvek-vision/announcementfilter.h"

#include <sys/socket.h>

#include <algorithm>

namespace {
// A UDP socket's filter sees the datagram from its UDP header on.
constexpr int kUdpHeader = 8;
// The four words "Talvex " can cover whole, big-endian as the filter loads
// them: "Talv", "alve", "lvex", "vex ".
constexpr unsigned kWords[] = {0x54616c76u, 0x616c7665u, 0x6c766578u, 0x76657820u};
// Words tested before an accepting return, so that every jump to it stays
// within the 255 instructions a conditional jump can skip.
constexpr int kWordsPerBlock = 40;
constexpr unsigned kKeep = 0xffffffffu;

sock_filter statement(unsigned short code, unsigned k)
{
    return BPF_STMT(code, k);
}

sock_filter jump(unsigned short code, unsigned k, unsigned char ifTrue, unsigned char ifFalse)
{
    return BPF_JUMP(code, k, ifTrue, ifFalse);
}
} // namespace

std::vector<sock_filter> AnnouncementFilter::program(int maximumPayload)
{
    std::vector<sock_filter> code;
    // Too short for a marker, or longer than what is read: let go.
    code.push_back(statement(BPF_LD | BPF_W | BPF_LEN, 0));
    code.push_back(jump(BPF_JMP | BPF_JGE | BPF_K, kUdpHeader + kShortestAnnouncement, 1, 0));
    code.push_back(statement(BPF_RET | BPF_K, 0));
    code.push_back(jump(BPF_JMP | BPF_JGT | BPF_K, unsigned(kUdpHeader + maximumPayload), 0, 1));
    code.push_back(statement(BPF_RET | BPF_K, 0));

    // A marker that starts at offset j (and ends within the payload) covers
    // the word at the first multiple of four from j, which ends by j + 7 at
    // the latest. The words are tested from the start: a load past the end
    // of the datagram ends the program with "let go", and only comes once
    // every word that could be covered by a marker was tested.
    const int words = maximumPayload / 4;
    for (int first = 0; first < words; first += kWordsPerBlock) {
        const int inBlock = std::min(kWordsPerBlock, words - first);
        for (int i = 0; i < inBlock; ++i) {
            code.push_back(statement(BPF_LD | BPF_W | BPF_ABS, unsigned(kUdpHeader + 4 * (first + i))));
            for (int w = 0; w < 4; ++w) {
                // Instructions to skip to the block's accepting return: the
                // rest of this word's tests, the later words of the block
                // and the jump over that return.
                const int toKeep = (3 - w) + (inBlock - 1 - i) * 5 + 1;
                code.push_back(jump(BPF_JMP | BPF_JEQ | BPF_K, kWords[w], (unsigned char)toKeep, 0));
            }
        }
        code.push_back(statement(BPF_JMP | BPF_JA, 1));
        code.push_back(statement(BPF_RET | BPF_K, kKeep));
    }
    code.push_back(statement(BPF_RET | BPF_K, 0));
    return code;
}

bool AnnouncementFilter::attach(int descriptor, int maximumPayload)
{
    std::vector<sock_filter> code = program(maximumPayload);
    sock_fprog filter{};
    filter.len = (unsigned short)code.size();
    filter.filter = code.data();
    return ::setsockopt(descriptor, SOL_SOCKET, SO_ATTACH_FILTER, &filter, sizeof filter) == 0;
}
