// The progress window "Impression", shown without blocking while a report prints.
#pragma once

namespace oribel {

class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
};

} // namespace oribel
