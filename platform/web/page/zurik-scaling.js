"use strict";
// How the canvas shows the 640x480 scene, as the desktop's window does in full screen: in the
// tab (or the whole screen) centred with black bars, as large as fits with its aspect kept, as
// large as a whole multiple fits, or stretched over it all; pixels repeated (sharp) or blended
// (smooth). Pointer positions are read back through the same rectangle.
const ZurikScaling = (() => {
  const sceneWidth = 640;
  const sceneHeight = 480;
  // The game's numbers for the modes.
  const Mode = { fit: 0, wholeMultiples: 1, stretch: 2 };

  // Where the scene lies inside a view of w x h: { left, top, width, height }.
  function target(w, h, mode) {
    w = Math.max(Math.floor(w), 1);
    h = Math.max(Math.floor(h), 1);
    const multiple = Math.min(Math.floor(w / sceneWidth), Math.floor(h / sceneHeight));
    let width;
    let height;
    if (mode === Mode.stretch) {
      [width, height] = [w, h];
    } else if (mode === Mode.wholeMultiples && multiple >= 1) {
      [width, height] = [multiple * sceneWidth, multiple * sceneHeight];
    } else if (w * sceneHeight <= h * sceneWidth) {
      [width, height] = [w, Math.max(1, Math.floor(w * sceneHeight / sceneWidth))];
    } else {
      [width, height] = [Math.max(1, Math.floor(h * sceneWidth / sceneHeight)), h];
    }
    return { left: Math.floor((w - width) / 2), top: Math.floor((h - height) / 2), width, height };
  }

  // The scene pixel under a point of the page, for a canvas shown at `rect` (its client
  // rectangle); null outside the scene unless `clamped`, which takes such a point to the
  // nearest edge pixel.
  function scenePoint(rect, clientX, clientY, clamped) {
    const x = Math.floor((clientX - rect.left) * sceneWidth / rect.width);
    const y = Math.floor((clientY - rect.top) * sceneHeight / rect.height);
    const inside = x >= 0 && y >= 0 && x < sceneWidth && y < sceneHeight;
    if (inside) return [x, y];
    if (!clamped) return null;
    return [Math.min(Math.max(x, 0), sceneWidth - 1), Math.min(Math.max(y, 0), sceneHeight - 1)];
  }

  // Lays the canvas out in `stage` (the tab's room below the menu bar, or the whole screen) for
  // the scaling chosen. The tab is the page's window: the window scale, a size for a desktop
  // window, has no say in it.
  function layOut(stage, canvas, scaling) {
    canvas.classList.toggle("smooth", scaling.smooth);
    const t = target(stage.clientWidth, stage.clientHeight, scaling.mode);
    Object.assign(canvas.style, { left: t.left + "px", top: t.top + "px",
                                  width: t.width + "px", height: t.height + "px" });
  }

  return { Mode, target, scenePoint, layOut };
})();
