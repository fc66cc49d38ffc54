// A print file while it is being written: a list of pieces rather than one
// growing string, so that appending never copies what was written before,
// and each piece is mapped memory of its own, so that a released piece goes
// back to the system at once. The finished file is gathered once into its
// contiguous bytes, each piece released as soon as it is copied: the file is
// never held twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex::family_output {

class PrintFileBuffer {
public:
    PrintFileBuffer() = default;
    explicit PrintFileBuffer(std::string_view text) { *this += text; }
    PrintFileBuffer(PrintFileBuffer&&) noexcept = default;
    PrintFileBuffer& operator=(PrintFileBuffer&&) noexcept = default;

    PrintFileBuffer& operator+=(std::string_view text);
    PrintFileBuffer& operator+=(const std::string& text) { return *this += std::string_view(text); }
    PrintFileBuffer& operator+=(const char* text) { return *this += std::string_view(text); }
    // Takes over the pieces of `other`, which is left empty.
    PrintFileBuffer& operator+=(PrintFileBuffer&& other);

    void append(size_t count, char c);
    // The contents of `block` `cycles` times (once for 0 or 1).
    void append_repeated(const PrintFileBuffer& block, uint16_t cycles);
    void append_repeated(PrintFileBuffer&& block, uint16_t cycles);
    void append_repeated(std::string_view block, uint16_t cycles);

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The whole text in one string (for small buffers and tests).
    std::string str() const;
    // The whole file as bytes; the buffer is left empty.
    std::vector<uint8_t> take_bytes();

private:
    class Piece {
    public:
        Piece() = default;
        ~Piece();
        Piece(Piece&& other) noexcept;
        Piece& operator=(Piece&& other) noexcept;
        Piece(const Piece&) = delete;
        Piece& operator=(const Piece&) = delete;

        // Copies as much of `text` as fits (mapping the piece on first use);
        // returns the count copied.
        size_t fill(std::string_view text);
        bool full() const;
        std::string_view view() const { return {data_, size_}; }

    private:
        void release();
        char* data_ = nullptr;
        size_t size_ = 0;
    };

    std::vector<Piece> pieces_;
    size_t size_ = 0;
};

} // namespace talvex::family_output
