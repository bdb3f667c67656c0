<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Veltrane</source>
        <translation>Veltrane</translation>
    </message>
    <message>
        <source>Смещение по Х:</source>
        <translation>Turn about X:</translation>
    </message>
    <message>
        <source>Смещение по Y:</source>
        <translation>Turn about Y:</translation>
    </message>
    <message>
        <source>Смещение по Z:</source>
        <translation>Turn about Z:</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Исходное положение</source>
        <translation>Initial position</translation>
    </message>
</context>
</TS>
