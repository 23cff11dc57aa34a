/*
 * Stores channels as Ogg Vorbis and reads them back. When writing, samples pass in blocks through
 * the Vorbis analysis, come out as packets and are gathered into Ogg pages, which reach the file
 * after the headers and again at the very end. Reading appends decoded blocks to each channel
 * until none is left.
 */
#include "Ogg.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace torvane {
namespace {

constexpr float Quality = 0.5f;
// A fixed serial number, where a random one is usual, keeps the output the same from bake to bake.
constexpr int StreamSerial = 1;
constexpr std::size_t BlockSamples = 4096;

class Encoder {
public:
    Encoder(std::ostream& out, int channelCount) : out(out) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channelCount, SampleRate, Quality) != 0)
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, StreamSerial);
        WriteHeaders();
    }
    // The library's structures point to one another, so a copy would share and then free the same
    // memory.
    Encoder(const Encoder&) = delete;

    ~Encoder() {
        // Clears in the reverse order of setting up; the info goes last because the state refers
        // to it.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    // Every channel must be at least as long as the first, whose length sets the count.
    void Encode(const Channels& channels) {
        const std::size_t length = channels.front().Samples.size();
        for (std::size_t start = 0; start < length; start += BlockSamples) {
            const int count = int(std::min(BlockSamples, length - start));
            // The buffer is asked for again for each block, as it belongs to the encoder and has
            // one row per channel.
            float** buffer = vorbis_analysis_buffer(&state, count);
            for (const Signal& channel : channels) std::copy_n(&channel.Samples[start], count, *buffer++);
            Submit(count);
        }
        Submit(0);
        WritePages();
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Flushing here makes the audio start on a new page, as the format demands.
        WritePages();
    }

    /// A count of 0 ends the stream.
    void Submit(int count) {
        vorbis_analysis_wrote(&state, count);
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            // The stream copies the packet, whose data lives in the block and is overwritten by
            // the next one.
            ogg_stream_packetin(&stream, &packet);
        }
    }

    void WritePages() {
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            out.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& out;
    vorbis_info info;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
};

} // namespace

void WriteOgg(const std::filesystem::path& file, const Channels& channels) {
    std::ofstream out(file, std::ios::binary);
    Encoder(out, int(channels.size())).Encode(channels);
    // A failed opening or write leaves the stream in a failed state, so this one test covers them
    // all.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

Channels ReadOgg(const std::filesystem::path& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) throw std::runtime_error("cannot decode " + file.string());
    Channels channels(ov_info(&ogg, -1)->channels);
    float** decoded;
    // The decoded samples belong to the library until the next call, so they are copied out at
    // once.
    for (long count; (count = ov_read_float(&ogg, &decoded, BlockSamples, nullptr)) > 0;)
        for (std::size_t i = 0; i < channels.size(); ++i)
            channels[i].Samples.insert(channels[i].Samples.end(), decoded[i], decoded[i] + count);
    ov_clear(&ogg);
    return channels;
}

} // namespace torvane
