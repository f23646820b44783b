#pragma once
// Decoding the pictures of several images at once.
#include <QImage>
#include <QSize>
#include <QString>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace qv {

class VbImage;

// The pictures of several stretched images about to be filled at once (a strip of
// previews): while the batch lives, each file is decoded at its image's size on a thread
// of its own, and an image given that file at that size takes those pixels instead of
// decoding it again. Made and used on the window's thread; every thread it started has
// ended by the time an image takes a picture from it.
class PictureBatch {
public:
    explicit PictureBatch(const std::vector<std::pair<const VbImage*, QString>>& pictures);
    ~PictureBatch();
    PictureBatch(const PictureBatch&) = delete;
    PictureBatch& operator=(const PictureBatch&) = delete;

    // The pixels decoded for the file at the size asked, its own size being `natural`
    // (the open batch's, taken once); false when it holds none.
    static bool take(const QString& path, QSize size, QSize natural, QImage& out);

private:
    struct Item {
        QString path;
        QSize box;
        QSize natural;
        QImage image;
        bool taken = false;
    };
    void work();
    void finish();
    std::vector<Item> m_items;
    std::vector<std::thread> m_threads;
    std::atomic<size_t> m_next{0};
    bool m_finished = false;
    PictureBatch* m_outer = nullptr;
};

} // namespace qv
