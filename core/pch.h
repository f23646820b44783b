// Precompiled header of every layer: the Qt and standard headers most files use.
#pragma once
#ifdef __cplusplus
#include <QtCore>
#if __has_include(<QtWidgets>)
#include <QtGui>
#include <QtWidgets>
#endif
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#endif
