// FFmpeg under the disc and the movie player. Each file is decoded on its
// own thread; nothing here touches the game's state.
#include "host/sdl/media.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace host::sdl {
namespace {

// Null means nothing is left to free, because a context that fails its setup is released here. On
// success the context belongs to the MediaFile and media_close frees it.
AVCodecContext* open_decoder(AVFormatContext* format, int stream) {
    const AVCodecParameters* par = format->streams[stream]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    if (codec == nullptr) return nullptr;
    AVCodecContext* c = avcodec_alloc_context3(codec);
    if (c == nullptr) return nullptr;
    if (avcodec_parameters_to_context(c, par) < 0 || avcodec_open2(c, codec, nullptr) < 0) {
        avcodec_free_context(&c);
        return nullptr;
    }
    return c;
}

// The output is interleaved 16-bit stereo at the device rate, so one frame is two int16_t values;
// send_sound and push_all both count on that.
bool open_resampler(MediaFile* m) {
    AVChannelLayout in_layout;
    // A stream may state only its channel count. The default layout for that count then stands in,
    // so two channels are taken as stereo.
    if (m->audio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&in_layout, m->audio->ch_layout.nb_channels);
    else if (av_channel_layout_copy(&in_layout, &m->audio->ch_layout) < 0)
        return false;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    int rate = audio_rate();
    int err = swr_alloc_set_opts2(&m->resampler, &stereo, AV_SAMPLE_FMT_S16, rate, &in_layout,
                                  m->audio->sample_fmt, m->audio->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in_layout);
    if (err < 0 || m->resampler == nullptr) return false;
    return swr_init(m->resampler) >= 0;
}

// Puts every frame into the ring, waiting while it is full.
bool push_all(AudioRing* ring, const int16_t* frames, size_t count, const std::atomic<bool>& stop) {
    // The ring may take only part of what is offered. With 1000 frames left and 600 taken, the
    // pointer moves 1200 samples, 400 frames remain, and the thread naps before trying again. Stop
    // is checked on each round, so a full ring cannot hold up a halt that is joining this thread.
    while (count > 0) {
        if (stop.load()) return false;
        size_t n = ring->write(frames, count);
        frames += n * 2;
        count -= n;
        if (count > 0) SDL_Delay(5);
    }
    return true;
}

// A null frame asks the resampler for the samples it still holds. False means stopped; having no
// ring or no output counts as success, so decoding goes on.
bool send_sound(MediaFile* m, AudioRing* ring, const AVFrame* frame,
                const std::atomic<bool>& stop) {
    if (ring == nullptr || m->resampler == nullptr) return true;
    int in = frame != nullptr ? frame->nb_samples : 0;
    // This is an upper bound that includes samples held from earlier calls, so only the count
    // swr_convert returns is pushed.
    int room = swr_get_out_samples(m->resampler, in);
    if (room <= 0) return true;
    std::vector<int16_t> out(size_t(room) * 2);
    uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(out.data())};
    int got = swr_convert(
        m->resampler, planes, room,
        frame != nullptr ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, in);
    if (got <= 0) return true;
    return push_all(ring, out.data(), size_t(got), stop);
}

void send_picture(MediaFile* m, const AVFrame* frame, double& next_seconds,
                  const std::function<void(MediaPicture&&)>& on_picture) {
    // The scaler is reused until the frame size or format changes, and the returned pointer must
    // replace the old one, which may have been freed. Both sizes are equal, so only the pixel
    // format is converted.
    m->scaler = sws_getCachedContext(m->scaler, frame->width, frame->height,
                                     AVPixelFormat(frame->format), frame->width, frame->height,
                                     AV_PIX_FMT_BGR0, SWS_POINT, nullptr, nullptr, nullptr);
    if (m->scaler == nullptr) return;
    std::vector<uint32_t> full(size_t(frame->width) * size_t(frame->height));
    uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(full.data())};
    int strides[1] = {frame->width * 4};
    sws_scale(m->scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);

    MediaPicture picture;
    int64_t ts = frame->best_effort_timestamp;
    // Times count from the stream's first timestamp: with a start of 500, a stamp of 1500 and
    // units of 1/1000 s, the picture is due at 1.0 s. A picture without a stamp follows the
    // previous one by frame_seconds.
    picture.seconds =
        ts != AV_NOPTS_VALUE ? double(ts - m->video_start) * m->video_time_base : next_seconds;
    next_seconds = picture.seconds + m->frame_seconds;
    // At its own size at the top left; what does not fit is cut off.
    picture.pixels.assign(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT, 0);
    // A 320 x 240 picture fills 240 rows of 320 pixels and leaves the rest black; an 800-pixel row
    // is cut to 640.
    int w = std::min(frame->width, SCREEN_WIDTH);
    int h = std::min(frame->height, SCREEN_HEIGHT);
    for (int y = 0; y < h; ++y)
        std::memcpy(&picture.pixels[size_t(y) * SCREEN_WIDTH], &full[size_t(y) * frame->width],
                    size_t(w) * 4);
    on_picture(std::move(picture));
}

// Takes every frame the decoder has ready; false when stopped.
bool drain(MediaFile* m, AVCodecContext* c, AudioRing* ring, double& next_seconds,
           const std::function<void(MediaPicture&&)>& on_picture, const std::atomic<bool>& stop) {
    // A nonzero result, whether the decoder wants more input or has reached its end, finishes the
    // loop normally. Both decoders share m->frame, so it is released before the next receive.
    while (avcodec_receive_frame(c, m->frame) == 0) {
        bool going = true;
        if (c == m->audio)
            going = send_sound(m, ring, m->frame, stop);
        else
            send_picture(m, m->frame, next_seconds, on_picture);
        av_frame_unref(m->frame);
        if (!going || stop.load()) return false;
    }
    return true;
}

}  // namespace

// The old contents of m are overwritten, not freed, so a file already open in it must go through
// media_close first.
bool media_open(const char* path, bool with_video, MediaFile* m) {
    *m = MediaFile{};
    if (avformat_open_input(&m->format, path, nullptr, nullptr) < 0) return false;
    if (avformat_find_stream_info(m->format, nullptr) < 0) {
        media_close(m);
        return false;
    }
    int a = av_find_best_stream(m->format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // Without a device rate there is nothing to resample to. A movie then opens silent, while a
    // track fails below.
    if (a >= 0 && audio_rate() > 0) {
        m->audio = open_decoder(m->format, a);
        if (m->audio != nullptr && open_resampler(m)) {
            m->audio_stream = a;
        } else {
            // Sound is kept whole or not at all: a non-null m->audio later implies a working
            // resampler.
            swr_free(&m->resampler);
            avcodec_free_context(&m->audio);
        }
    }
    if (with_video) {
        int v = av_find_best_stream(m->format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (v >= 0) m->video = open_decoder(m->format, v);
        if (m->video == nullptr || m->video->width <= 0 || m->video->height <= 0) {
            media_close(m);
            return false;
        }
        m->video_stream = v;
        AVStream* s = m->format->streams[v];
        m->video_time_base = av_q2d(s->time_base);
        m->video_start = s->start_time != AV_NOPTS_VALUE ? s->start_time : 0;
        AVRational rate = s->avg_frame_rate.num > 0 ? s->avg_frame_rate : s->r_frame_rate;
        // The frame time is the inverse of the rate, so 25/1 gives 0.04 s.
        m->frame_seconds = rate.num > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 15;
        m->width = m->video->width;
        m->height = m->video->height;
    } else if (m->audio == nullptr) {
        media_close(m);
        return false;
    }
    m->packet = av_packet_alloc();
    m->frame = av_frame_alloc();
    if (m->packet == nullptr || m->frame == nullptr) {
        media_close(m);
        return false;
    }
    return true;
}

// Also used on a half-opened file. No thread may still be decoding from m.
void media_close(MediaFile* m) {
    av_packet_free(&m->packet);
    av_frame_free(&m->frame);
    swr_free(&m->resampler);
    sws_freeContext(m->scaler);
    avcodec_free_context(&m->audio);
    avcodec_free_context(&m->video);
    avformat_close_input(&m->format);
    *m = MediaFile{};
}

// Call only with the decoder thread joined. Flushing also takes the decoders out of the drained
// state in which media_decode leaves them, so they accept packets again.
void media_rewind(MediaFile* m) {
    if (m->format == nullptr) return;
    av_seek_frame(m->format, -1, 0, AVSEEK_FLAG_BACKWARD);
    if (m->audio != nullptr) avcodec_flush_buffers(m->audio);
    if (m->video != nullptr) avcodec_flush_buffers(m->video);
    if (m->resampler != nullptr) {
        swr_close(m->resampler);
        swr_init(m->resampler);
    }
}

bool media_decode(MediaFile* m, AudioRing* ring,
                  const std::function<void(MediaPicture&&)>& on_picture,
                  const std::atomic<bool>& stop) {
    double next_seconds = 0;
    while (!stop.load()) {
        int err = av_read_frame(m->format, m->packet);
        if (err < 0) break;  // the end of the file, or a read that cannot go on
        AVCodecContext* c = nullptr;
        if (m->packet->stream_index == m->audio_stream) c = m->audio;
        if (m->packet->stream_index == m->video_stream) c = m->video;
        // Packets of other streams are skipped, and one the decoder refuses is dropped without
        // ending the play.
        if (c != nullptr && avcodec_send_packet(c, m->packet) >= 0 &&
            !drain(m, c, ring, next_seconds, on_picture, stop)) {
            av_packet_unref(m->packet);
            return false;
        }
        av_packet_unref(m->packet);
    }
    // The loop also ends on stop, which must not be reported as the file's end.
    if (stop.load()) return false;
    // What the decoders and the resampler still hold.
    for (AVCodecContext* c : {m->audio, m->video}) {
        if (c == nullptr) continue;
        // A null packet tells the decoder that no more input comes, so it hands out its delayed
        // frames.
        avcodec_send_packet(c, nullptr);
        if (!drain(m, c, ring, next_seconds, on_picture, stop)) return false;
    }
    // The resampler is emptied last, since the audio decoder's final frames have just passed
    // through it.
    if (m->audio != nullptr && !send_sound(m, ring, nullptr, stop)) return false;
    return true;
}

}  // namespace host::sdl
