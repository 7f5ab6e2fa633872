// The device map: the program hands one data object to mostraMapa(); estatMapa() tells
// what the page shows. No text of the data object is ever run or parsed as markup,
// except `info`, which the program escapes.
'use strict';

var mapa = L.map('mapa', { zoomControl: false, attributionControl: true });
L.control.zoom({ zoomInTitle: 'Acercar', zoomOutTitle: 'Alejar' }).addTo(mapa);
mapa.attributionControl.setPrefix(false);

var capa = null;          // tile layer
var capaUrl = null;
var marcador = null;
var titol = '';
var info = '';

function icona() {
    var estrella = document.createElement('span');
    estrella.textContent = '\u2605';
    return L.divIcon({ className: 'bombolla', html: estrella, iconSize: [26, 22], iconAnchor: [13, 29],
                       popupAnchor: [0, -28] });
}

function posaCapa(url, key) {
    if (url === capaUrl)
        return;
    if (capa) {
        mapa.removeLayer(capa);
        capa = null;
    }
    capaUrl = url;
    if (url)
        capa = L.tileLayer(url, { key: key || '', maxZoom: 19, crossOrigin: false }).addTo(mapa);
}

function mostraMapa(d) {
    posaCapa(String(d.tileUrl || ''), String(d.key || ''));
    var centre = L.latLng(Number(d.lat), Number(d.lon));
    var punt = L.latLng(Number(d.markerLat), Number(d.markerLon));
    mapa.setView(centre, Number(d.zoom), { animate: false });
    titol = String(d.title);
    info = String(d.info);
    if (marcador)
        mapa.removeLayer(marcador);
    marcador = L.marker(punt, { draggable: true, title: titol, icon: icona() });
    marcador.bindPopup(info);
    marcador.addTo(mapa);
    return true;
}

function estatMapa() {
    if (!marcador)
        return { lat: null, lon: null, zoom: null, markerLat: null, markerLon: null, title: null, info: null };
    var c = mapa.getCenter();
    var m = marcador.getLatLng();
    return { lat: c.lat, lon: c.lng, zoom: mapa.getZoom(),
             markerLat: m.lat, markerLon: m.lng, title: titol, info: info };
}
