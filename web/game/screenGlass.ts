/**
 * The glass over the screen: a darker rim, scanlines every four pixels and a shadow cast inwards
 * from the edges. It is drawn once for each size of the window, so that a repaint of a few
 * characters only lays a finished picture over them. Drawn by the web view as gradients and a
 * blurred inset shadow, every repaint, however small, would compute the gradients again and blur
 * a band far wider than itself.
 */

/** The rim darkens from 55 % of the way out to the farthest corner. */
const rimStart = 0.55;
const rimColour = '#0000008c';
/** Within each period of four pixels, clear to 2 px, darkest at 3 px, clear again at 4 px. */
const scanlinePeriod = 4;
const scanlineColour = '#00000047';
const clear = 'rgb(0 0 0 / 0)';
/**
 * The edge shadow's blur in root font sizes, and its colour. A canvas shadow blurs less than a box
 * shadow of the same length in WebKit; at 7 it lies on the screen's 6rem box shadow to within a few
 * levels of brightness.
 */
const edgeBlur = 7;
const edgeColour = '#000000b3';

interface GlassSize {
  /** In CSS pixels. */
  readonly width: number;
  readonly height: number;
  /** Device pixels to a CSS pixel. */
  readonly scale: number;
  /** The root font size in CSS pixels. */
  readonly rem: number;
}

/** An ellipse about the centre through the farthest corner, with the box's own proportions. */
function paintRim(context: CanvasRenderingContext2D, width: number, height: number): void {
  const radiusX = (width / 2) * Math.SQRT2;
  const radiusY = (height / 2) * Math.SQRT2;
  context.save();
  context.translate(width / 2, height / 2);
  context.scale(1, radiusY / radiusX);
  const rim = context.createRadialGradient(0, 0, 0, 0, 0, radiusX);
  rim.addColorStop(rimStart, clear);
  rim.addColorStop(1, rimColour);
  context.fillStyle = rim;
  const stretched = (height * radiusX) / radiusY;
  context.fillRect(-width / 2, -stretched / 2, width, stretched);
  context.restore();
}

function paintScanlines(context: CanvasRenderingContext2D, width: number, height: number): void {
  const band = context.createLinearGradient(0, 0, 0, scanlinePeriod);
  band.addColorStop(0, clear);
  band.addColorStop(2 / scanlinePeriod, clear);
  band.addColorStop(3 / scanlinePeriod, scanlineColour);
  band.addColorStop(1, clear);
  context.fillStyle = band;
  for (let top = 0; top < height; top += scanlinePeriod) {
    context.save();
    context.translate(0, top);
    context.fillRect(0, 0, width, scanlinePeriod);
    context.restore();
  }
}

/**
 * A frame around the box casts its shadow into it; the frame itself is drawn far off the canvas,
 * the shadow moved back over the box. Shadows are placed in device pixels.
 */
function paintEdgeShadow(context: CanvasRenderingContext2D, size: GlassSize): void {
  const width = size.width * size.scale;
  const height = size.height * size.scale;
  const blur = edgeBlur * size.rem * size.scale;
  const away = 2 * (width + height + 4 * blur);
  context.save();
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.shadowColor = edgeColour;
  context.shadowBlur = blur;
  context.shadowOffsetX = away;
  context.beginPath();
  context.rect(-away - 2 * blur, -2 * blur, width + 4 * blur, height + 4 * blur);
  context.rect(-away, 0, width, height);
  context.fillStyle = edgeColour;
  context.fill('evenodd');
  context.restore();
}

/** Fills the canvas with the glass, one canvas pixel to a device pixel of the box it has on the page. */
export function paintScreenGlass(canvas: HTMLCanvasElement): void {
  const size: GlassSize = {
    width: canvas.clientWidth,
    height: canvas.clientHeight,
    scale: devicePixelRatio,
    rem: parseFloat(getComputedStyle(document.documentElement).fontSize),
  };
  canvas.width = Math.round(size.width * size.scale);
  canvas.height = Math.round(size.height * size.scale);
  const context = canvas.getContext('2d');
  if (context === null) return;
  context.scale(size.scale, size.scale);
  paintRim(context, size.width, size.height);
  paintScanlines(context, size.width, size.height);
  paintEdgeShadow(context, size);
}
