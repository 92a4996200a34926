#include "capture/CaptureFiles.h"

#include <png.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/engine.h"
#include "engine/store/log.h"

namespace modique::capture {

namespace fs = std::filesystem;

std::string DateStamp(const eng::DateTime& t) {
  return eng::Str(t.year, t.month, t.day, "_", t.hour, t.minute, t.second);
}

std::string TempImagePath(const std::string& dataDir, const std::string& stamp) {
  return dataDir + "/" + kCaptureFolder + "/" + "TempImages" + stamp + ".png";
}

std::string GalleryFileName(const eng::DateTime& local) {
  std::string name = kGalleryPattern;
  auto fill = [&name](const std::string& slot, const std::string& value) {
    size_t at = name.find(slot);
    if (at != std::string::npos) name.replace(at, slot.size(), value);
  };
  // {1} last: its value is the literal "{0}", left for the gallery to fill.
  fill("{2}", local.Format("yyyy-MM-dd_HH-mm-ss"));
  fill("{0}", kProductName);
  fill("{1}", "{0}");
  return name;
}

std::string GalleryAlbum() { return std::string(kProductName) + " Captures"; }

// ---- PNG ----

namespace {

struct PngWriteState {
  std::vector<uint8_t>* out;
  char message[200] = {0};
};

void OnPngError(png_structp png, png_const_charp msg) {
  auto* st = static_cast<PngWriteState*>(png_get_error_ptr(png));
  if (st) std::snprintf(st->message, sizeof st->message, "%s", msg);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void OnPngWrite(png_structp png, png_bytep data, png_size_t len) {
  auto* st = static_cast<PngWriteState*>(png_get_io_ptr(png));
  st->out->insert(st->out->end(), data, data + len);
}

void OnPngFlush(png_structp) {}

// Kept free of C++ objects with destructors: libpng leaves it by longjmp on error.
bool EncodeRows(PngWriteState* st, const eng::PixelImage& image) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, st, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, st, OnPngWrite, OnPngFlush);
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  png_set_filler(png, 0, PNG_FILLER_AFTER);  // rows are RGBA; the alpha byte is dropped
  const uint8_t* row = image.rgba.data();
  const size_t stride = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y, row += stride)
    png_write_row(png, const_cast<png_bytep>(row));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool EncodePng(const eng::PixelImage& image, std::vector<uint8_t>* png, std::string* error) {
  png->clear();
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    if (error) *error = eng::Str("bad picture ", image.width, "x", image.height);
    return false;
  }
  // About a third of the raw size at this level; one reservation avoids most regrowth.
  png->reserve(image.rgba.size() / 3);
  PngWriteState st{png};
  if (!EncodeRows(&st, image)) {
    png->clear();
    if (error) *error = std::string("PNG encoding failed: ") + st.message;
    return false;
  }
  return true;
}

bool DecodePng(const std::vector<uint8_t>& bytes, eng::PixelImage* image, std::string* error) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (bytes.empty() || !png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
    if (error) *error = bytes.empty() ? "empty file" : std::string("not a PNG: ") + img.message;
    png_image_free(&img);
    return false;
  }
  img.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> px(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) {
    if (error) *error = std::string("damaged PNG: ") + img.message;
    png_image_free(&img);
    return false;
  }
  image->width = static_cast<int>(img.width);
  image->height = static_cast<int>(img.height);
  image->rgba = std::move(px);
  return true;
}

// ---- files ----

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    if (error) *error = eng::Str(path, ": ", std::strerror(errno));
    return false;
  }
  size_t n = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
  int writeErr = n == bytes.size() ? 0 : errno;
  // Buffered data reaches the disk at the flush and the close: both can fail too.
  if (std::fflush(f) != 0 && !writeErr) writeErr = errno;
  if (std::fclose(f) != 0 && !writeErr) writeErr = errno;
  if (writeErr) {
    if (error) *error = eng::Str(path, ": ", std::strerror(writeErr));
    return false;
  }
  return true;
}

bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec || !fs::is_directory(target.parent_path())) {
      if (error)
        *error = eng::Str(target.parent_path().string(), ": cannot make the folder",
                          ec ? ": " + ec.message() : std::string());
      return false;
    }
  }
  // Its own side file per write: two captures of the same second may be in flight at once.
  static std::atomic<unsigned> serial{0};
  std::string part = eng::Str(path, ".", ::getpid(), "-", ++serial, ".part");
  if (!WriteBytes(part, bytes, error)) {
    fs::remove(part, ec);
    return false;
  }
  fs::rename(part, target, ec);
  if (ec) {
    if (error) *error = eng::Str(path, ": ", ec.message());
    fs::remove(part, ec);
    return false;
  }
  return true;
}

bool ReadBytes(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (error) *error = eng::Str(path, ": ", std::strerror(errno));
    return false;
  }
  bytes->clear();
  uint8_t buf[1 << 16];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes->insert(bytes->end(), buf, buf + n);
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) {
    if (error) *error = eng::Str(path, ": read error");
    return false;
  }
  return true;
}

eng::Picture LoadPngPicture(const std::string& path, std::string* error) {
  if (path.empty()) {
    if (error) *error = "no file";
    return {};
  }
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    if (error) *error = path + ": no such file";
    return {};
  }
  std::vector<uint8_t> bytes;
  eng::PixelImage image;
  if (!ReadBytes(path, &bytes, error) || !DecodePng(bytes, &image, error)) return {};
  fs::path abs = fs::absolute(path, ec);
  return eng::Picture{kFilePicturePrefix + (ec ? path : abs.lexically_normal().string())};
}

// ---- the worker ----

struct PngTask::State {
  std::mutex mu;
  std::condition_variable cv;
  bool finished = false;
  Result result;  // written by the worker before `finished`
};

PngTask::PngTask(eng::PixelImage image, std::string filePath, bool loadBack)
    : st_(std::make_shared<State>()) {
  std::thread([st = st_, image = std::move(image), path = std::move(filePath), loadBack] {
    Result r;
    std::vector<uint8_t> png;
    if (!EncodePng(image, &png, &r.error)) {
      r.ok = false;
    } else if (path.empty()) {
      r.png = std::move(png);
      r.ok = true;
    } else if (ReplaceFile(path, png, &r.error)) {
      r.path = path;
      r.ok = true;
      if (loadBack) {
        r.picture = LoadPngPicture(path, &r.error);
        r.ok = !r.picture.empty();
      }
    }
    std::lock_guard<std::mutex> lock(st->mu);
    st->result = std::move(r);
    st->finished = true;
    st->cv.notify_all();
  }).detach();
}

PngTask::~PngTask() = default;

const PngTask::Result& PngTask::Wait() {
  std::unique_lock<std::mutex> lock(st_->mu);
  st_->cv.wait(lock, [this] { return st_->finished; });
  return st_->result;
}

}  // namespace modique::capture
