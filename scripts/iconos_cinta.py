#!/usr/bin/env python3
"""Draws the ribbon's command images: res/res/<file> for every file of the icon table
(app/cinta_iconos.cpp), and the four collar battery images. The source folder res/ is
copied beside the program, so the program reads them from its folder "res". Each image is a
coloured tile with two letters of its file name. Existing files are kept unless --todos is
given.

Usage: scripts/iconos_cinta.py [--todos]
"""
import os
import re
import struct
import sys
import zlib

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DESTINO = os.path.join(RAIZ, "res", "res")

# 5x7 letters, one string of 7 rows of 5 bits each.
FUENTE = {
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 11001 10101 10011 10001 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
}

# Colour of the tile by the first word of the file name that matches.
FAMILIAS = [
    (("Leche", "Ordeno", "Mercado"), (46, 110, 190)),
    (("Carne", "Peso"), (160, 70, 45)),
    (("Reproduccion", "Parto", "Palpacion", "Toro", "Semen"), (190, 70, 130)),
    (("Poblacion", "Animal", "Grupo", "Genetica", "genetica", "Cruzamiento"), (50, 140, 70)),
    (("Potrero", "Mapa", "Drone", "Lluvias", "Humedad", "Lector", "Suplementacion"), (110, 130, 40)),
    (("Salud", "Curativa", "Mastitis", "Cojeras"), (200, 50, 50)),
    (("Kardex", "Economia", "Personalizado", "Filtro"), (200, 130, 30)),
    (("Simulador", "Videodata", "Estocastico", "Anova", "Inteligencia"), (110, 70, 160)),
    (("PorTiempo", "PorProductividad", "Grafico", "Informe", "Calendario"), (30, 140, 140)),
]
GRIS = (100, 110, 120)


def color(nombre):
    for palabras, c in FAMILIAS:
        if any(p in nombre for p in palabras):
            return c
    return GRIS


def letras(nombre):
    base = re.sub(r"(32|SM)?\.png$", "", nombre)
    palabras = re.findall(r"[A-Z][a-z]*|[a-z]+", base)
    if len(palabras) >= 2:
        return (palabras[0][0] + palabras[1][0]).upper()
    return base[:2].upper()


def png(ancho, alto, pixeles):
    filas = b"".join(b"\x00" + bytes(v for p in pixeles[y * ancho:(y + 1) * ancho] for v in p) for y in range(alto))
    def trozo(tipo, datos):
        return struct.pack(">I", len(datos)) + tipo + datos + struct.pack(">I", zlib.crc32(tipo + datos) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + trozo(b"IHDR", struct.pack(">IIBBBBB", ancho, alto, 8, 6, 0, 0, 0)) +
            trozo(b"IDAT", zlib.compress(filas, 9)) + trozo(b"IEND", b""))


def dibujar(nombre, relleno=None, marca=None):
    n = 32
    fondo = relleno or color(nombre)
    pix = [(0, 0, 0, 0)] * (n * n)
    for y in range(n):
        for x in range(n):
            # A tile with rounded corners.
            dx = max(3 - x, x - (n - 4), 0)
            dy = max(3 - y, y - (n - 4), 0)
            if dx * dx + dy * dy <= 9:
                pix[y * n + x] = fondo + (255,)
    texto = letras(nombre)
    x0 = (n - (len(texto) * 12 - 2)) // 2
    for i, ch in enumerate(texto):
        filas = FUENTE.get(ch, FUENTE["X"]).split()
        for fy, fila in enumerate(filas):
            for fx, bit in enumerate(fila):
                if bit == "1":
                    for sy in range(2):
                        for sx in range(2):
                            px, py = x0 + i * 12 + fx * 2 + sx, 6 + fy * 2 + sy
                            pix[py * n + px] = (255, 255, 255, 255)
    if "List" in nombre or marca:
        for y in (24, 27):
            for x in range(7, 25):
                pix[y * n + x] = marca or (255, 255, 255, 255)
    return png(n, n, pix)


def imagenes():
    fuente = open(os.path.join(RAIZ, "app", "cinta_iconos.cpp"), encoding="utf-8").read()
    return re.findall(r'\{"([^"]+\.png)", \{', fuente)


def main():
    todos = "--todos" in sys.argv
    os.makedirs(DESTINO, exist_ok=True)
    escritos = 0
    def escribir(ruta, datos):
        nonlocal escritos
        if todos or not os.path.exists(ruta):
            with open(ruta, "wb") as f:
                f.write(datos)
            escritos += 1
    for archivo in imagenes():
        escribir(os.path.join(DESTINO, archivo), dibujar(archivo))
    verde, rojo = (40, 150, 60), (200, 40, 40)
    for archivo, c in (("BateriaGpsGreen.png", verde), ("BateriaGpsRed.png", rojo),
                       ("BateriaArnesGreen.png", verde), ("BateriaArnesRed.png", rojo)):
        escribir(os.path.join(DESTINO, archivo), dibujar(archivo, relleno=c, marca=(255, 255, 255, 255)))
    print("%d imágenes escritas en %s" % (escritos, DESTINO))


if __name__ == "__main__":
    main()
