! Reference for the load-transfer curve file of a driven pile in one clay layer in SI units
! (property 1): the t-z table of its five curve points and its q-w tip curve, written with the
! file's own layouts and SI labels. The values are worked by hand:
!   layer from X = 0 to 15 m, FMAX = 30 kPa given, TIPMAX = 800 kPa, c = 50 kPa, E50 = 0.01;
!   curve points at 0 (head), 0 (ground), 0.1, (0.1 + 15) / 2 and 15 - 1.0 m (the offsets are
!   in the length unit of the run, not converted);
!   head and ground points carry 1e-6 kPa, the layer points 30 kPa, clay shape with its
!   movements in metres (inches times 0.0254);
!   tip area 0.2827 m2, tip diameter 0.6 m: Qmax = 800 x 0.2827 = 226.16 kN,
!   w50 = 2 x 0.6 x 0.01 = 0.012 m.
! Run: gfortran one_clay_layer_si.f90 -o /tmp/one_clay_layer_si &&
!      /tmp/one_clay_layer_si > one_clay_layer_si.txt
program one_clay_layer_si
  implicit none
  double precision :: dep(5), fmax(5), ratio(9), zin(9), w(0:9), q(0:9), qmax, w50
  integer :: k, j
  ratio = (/0.18d0, 0.38d0, 0.79d0, 0.97d0, 1.0d0, 0.97d0, 0.93d0, 0.93d0, 0.93d0/)
  zin = (/0.01d0, 0.02d0, 0.04d0, 0.06d0, 0.08d0, 0.12d0, 0.16d0, 0.5d0, 10.0d0/)
  dep = (/0d0, 0d0, 0.1d0, (0.1d0 + 15d0) / 2d0, 14d0/)
  fmax = (/1d-6, 1d-6, 30d0, 30d0, 30d0/)
  write (*, "(/,/,5X,'T-Z CURVES, PILE PROPERTY:',I3,/)") 1
  write (*, "(10X,'CURVE',3X,'N. POINTS',5X,'DEPTH',11X,'T Value',9X,'Z Value')")
  write (*, "(10X,5X,3X,9X,5X,'(',A3,')',12X,'(',A3,')',11X,'(',A3,')')") ' M.', 'KPA', ' M.'
  do k = 1, 5
    write (*, "(8X,I5,I11,E16.4)") k, 10, dep(k)
    write (*, "(40X,E17.4,E16.4)") 0d0, 0d0
    do j = 1, 9
      write (*, "(40X,E17.4,E16.4)") ratio(j) * fmax(k), zin(j) * 0.0254d0
    end do
  end do
  qmax = 800d0 * 0.2827d0
  w50 = 2d0 * 0.6d0 * 0.01d0
  w(0) = 0d0
  q(0) = 0d0
  do j = 1, 7
    w(j) = j * w50 / 2d0
    q(j) = 0.5d0 * qmax * sqrt(w(j) / w50)
  end do
  w(8) = 4d0 * w50
  q(8) = qmax
  w(9) = 40d0 * w50
  q(9) = qmax
  write (*, "(/,5X,'Q-W CURVE, PILE PROPERTY:',I3,/)") 1
  write (*, "(9X,'Q Value',12X,'W Value')")
  write (*, "(10X,'(',A3,')',14X,'(',A3,')')") 'KN.', ' M.'
  do j = 0, 9
    write (*, "(E18.4,E19.4)") q(j), w(j)
  end do
end program one_clay_layer_si
