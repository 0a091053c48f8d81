#pragma once
// What every fuzz target asserts about a text the program would show: no "nan" or "inf"
// and no endless run of digits. A failed check aborts, so libFuzzer keeps the input.

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzzcheck {

[[noreturn]] inline void fail(const char* what, const QString& shown)
{
    std::fprintf(stderr, "fuzz check failed: %s: \"%s\"\n", what, qPrintable(shown));
    std::abort();
}

inline void require(bool condition, const char* what, const QString& shown = {})
{
    if (!condition)
        fail(what, shown);
}

// A shown number: never nan or inf, never longer than a field could hold.
inline void shownNumber(const QString& text, qsizetype maxLength = 32)
{
    static const QRegularExpression garbage(QStringLiteral("(?<![a-zа-я])(nan|inf)"),
                                            QRegularExpression::CaseInsensitiveOption);
    require(!garbage.match(text).hasMatch(), "nan or inf shown", text);
    require(text.size() <= maxLength, "number text too long", text);
}

// Consumes the fuzzer's bytes piece by piece.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return size_ == 0; }
    std::uint8_t byte()
    {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }
    double rawDouble()
    {
        double value = 0;
        std::uint8_t bytes[sizeof value] = {};
        for (auto& b : bytes)
            b = byte();
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    // A text of up to `limit` bytes, UTF-8, ended by a NUL byte or the limit.
    QString text(std::size_t limit = 64)
    {
        QByteArray bytes;
        while (size_ > 0 && bytes.size() < static_cast<qsizetype>(limit)) {
            const std::uint8_t b = byte();
            if (b == 0)
                break;
            bytes.append(static_cast<char>(b));
        }
        return QString::fromUtf8(bytes);
    }
    QString rest() { return text(size_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace fuzzcheck
