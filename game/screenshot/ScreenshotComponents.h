#pragma once
namespace cat {
// The camera button's capture and preview panel, and the calls its buttons make.
void RegisterScreenshotComponents();
}  // namespace cat
