#pragma once

#include <QByteArray>

#include <zlib.h>

#include <optional>

/// Compresses bytes to gzip, at once or piece by piece.
class GzipCompressor {
public:
    GzipCompressor() { setupStream(); }
    ~GzipCompressor() { closeStream(); }
    Q_DISABLE_COPY_MOVE(GzipCompressor)

    static std::optional<QByteArray> compressData(const QByteArray& data);

    void setupStream();
    void closeStream();
    bool streamReady() const { return m_isReady; }
    /// What this piece has produced. Nothing for no input, a closed or finished stream, or an error.
    std::optional<QByteArray> compressBytes(QByteArray bytes, bool shouldFinish);

private:
    z_stream m_stream{};
    bool m_isReady = false;
};
