// The page's folder on a local HTTP server, as `bash bau.sh web-starten` offers it.
export {anbieten} from '../../web/anbieten.mjs';
