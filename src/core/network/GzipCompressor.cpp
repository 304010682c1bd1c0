/*
 * Turns bytes into a gzip stream with zlib's deflate. A stream is set up once, fed through
 * compressBytes, and ended by a call with shouldFinish; after that it takes no more input until
 * closeStream and setupStream have renewed it.
 */
#include "core/network/GzipCompressor.h"

std::optional<QByteArray> GzipCompressor::compressData(const QByteArray& data)
{
    return GzipCompressor().compressBytes(data, true);
}

void GzipCompressor::setupStream()
{
    // zlib's largest window, 15 bits, plus 16 to ask for a gzip header and trailer.
    constexpr int windowWithGzipFrame = 31;
    if (m_isReady)
        return;
    m_stream = {};
    m_isReady =
        deflateInit2(&m_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowWithGzipFrame, 8, Z_DEFAULT_STRATEGY) == Z_OK;
}

void GzipCompressor::closeStream()
{
    if (std::exchange(m_isReady, false))
        deflateEnd(&m_stream);
}

std::optional<QByteArray> GzipCompressor::compressBytes(QByteArray bytes, bool shouldFinish)
{
    if (!m_isReady || bytes.isEmpty())
        return {};
    m_stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
    m_stream.avail_in = uInt(bytes.size());

    QByteArray packed;
    int result = Z_OK;
    // A piece filled to the brim may hide more output, so deflate runs again until it leaves room.
    do {
        char piece[16384];
        m_stream.next_out = reinterpret_cast<Bytef*>(piece);
        m_stream.avail_out = sizeof piece;
        result = deflate(&m_stream, shouldFinish ? Z_FINISH : Z_NO_FLUSH);
        packed.append(piece, sizeof piece - m_stream.avail_out);
    } while (result == Z_OK && m_stream.avail_out == 0);
    // A buffer error only says that there was nothing more to write.
    const bool worked = m_stream.avail_in == 0 && (result == Z_OK || result == Z_STREAM_END || result == Z_BUF_ERROR);
    return worked ? std::optional(packed) : std::nullopt;
}
