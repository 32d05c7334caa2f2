// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
// Read by Doxygen only: the namespaces of the API reference.

/** The library's widgets and helpers. */
namespace UICommonMdl {
}

/**
 * The GUI base library's interface: base widgets, the base folder and skin services, and the
 * records shared with the client (FyGUI::StructScaleRect, FyGUI::StructOSDInfo).
 */
namespace FyGUI {
}

/** The client's TV-wall export records (video sources, windows, scenes). */
namespace MorrowLogic {
}

/** INI files, text and value utilities. */
namespace Tarn {
}

/** The base utility library's interface: MD5, Base64, string helpers, mutexes. */
namespace fyl {
}
